-- Counting right-angled triangles with whole sides in nested loops, in a function the main
-- one calls.
local function count_triangles(limit)
    local count = 0
    for a = 1, limit do
        for b = a, limit do
            local square = a * a + b * b
            local c = math.floor(math.sqrt(square))
            if c <= limit and c * c == square then
                count = count + 1
            end
        end
    end
    return count
end

function main()
    return count_triangles(1200)
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
