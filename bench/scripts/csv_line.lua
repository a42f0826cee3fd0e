-- Building a CSV line of fixed-width fields with &, Right and Left, and measuring it with Len.
function main()
    local total = 0
    for row = 1, 60000 do
        local line = ""
        for column = 1, 8 do
            line = line .. string.sub("000" .. tostring(row * column % 1000), -3) .. ","
        end
        line = string.sub(line, 1, #line - 1)
        total = total + #line + string.byte(string.sub(line, -1))
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
