-- Calls of small functions, and recursion.
local function add(a, b)
    return a + b
end

local function fib(n)
    if n < 2 then
        return n
    end
    return fib(n - 1) + fib(n - 2)
end

function main()
    local total = 0
    for i = 1, 1000000 do
        total = add(total, i)
    end
    return total + fib(24)
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
