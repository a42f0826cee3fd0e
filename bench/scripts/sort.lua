-- Sorting an array with a bubble sort: element reads, comparisons and swaps in nested loops.
function main()
    local n = 2000
    local a = {}
    local seed = 12345
    for i = 0, n - 1 do
        seed = (seed * 1103 + 12345) % 65536
        a[i] = seed
    end
    for i = 0, n - 2 do
        for j = 0, n - 2 - i do
            if a[j] > a[j + 1] then
                local t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
            end
        end
    end
    return a[0] + a[n // 2] * 3 + a[n - 1] * 7
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
