-- Filling and summing an array, as a learner's sieve of primes does.
function main()
    local n = 300000
    local flags = {}
    for i = 0, n do
        flags[i] = false
    end
    for i = 2, n do
        flags[i] = true
    end
    for i = 2, math.floor(math.sqrt(n)) do
        if flags[i] then
            for j = i * i, n, i do
                flags[j] = false
            end
        end
    end
    local count = 0
    for i = 2, n do
        if flags[i] then
            count = count + 1
        end
    end
    return count
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
