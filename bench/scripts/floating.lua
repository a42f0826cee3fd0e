-- Floating-point arithmetic with built-in functions, as the graph editor evaluates it.
function main()
    local x = 0
    for i = 1, 1000000 do
        x = x + math.sqrt(i) * 0.5 - i / 3 + math.sin(i / 57.3) * 2
    end
    return math.floor(x * 1000 + 0.5) / 1000
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
