-- Whole-number arithmetic in a counted loop.
function main()
    local total = 0
    for i = 1, 3000000 do
        total = total + (i * 2) % 7 - i // 1000
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
