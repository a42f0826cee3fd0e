-- Digit sums with while, % and //, as a learner takes a number apart.
function main()
    local total = 0
    for i = 1, 200000 do
        local n = i
        while n > 0 do
            total = total + n % 10
            n = n // 10
        end
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
