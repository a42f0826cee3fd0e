-- Calls of a small function with three arguments.
local function mix(a, b, c)
    return a + b * 2 - c
end

function main()
    local total = 0
    for i = 1, 1000000 do
        total = mix(total, i, i // 3)
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
