-- Summing the elements of a large array into an accumulator, over and over, as a learner's
-- averaging of measurements does.
function main()
    local n = 1000000
    local values = {}
    for i = 0, n do
        values[i] = i % 7
    end
    local total = 0
    for pass = 1, 30 do
        for i = 0, n do
            total = total + values[i]
        end
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
