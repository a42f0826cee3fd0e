-- The primes below a million by the sieve of Eratosthenes, on an array of Booleans.
function main()
    local n = 1000000
    local composite = {}
    for i = 0, n do
        composite[i] = false
    end
    for i = 2, 1000 do
        if not composite[i] then
            for j = i * i, n, i do
                composite[j] = true
            end
        end
    end
    local count = 0
    for i = 2, n do
        if not composite[i] then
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
