-- Sorting an array of words with an insertion sort: texts compared, read and moved.
function main()
    local n = 2500
    local words = {}
    local letters = "etaoinshrdlucmfwypvbgkqjxz"
    local seed = 12345
    for i = 0, n - 1 do
        local w = ""
        for k = 1, 3 + i % 5 do
            seed = (seed * 1103 + 12345) % 65536
            local at = 1 + seed % 26
            w = w .. string.sub(letters, at, at)
        end
        words[i] = w
    end
    for i = 1, n - 1 do
        local w = words[i]
        local j = i - 1
        while j >= 0 do
            if words[j] <= w then
                break
            end
            words[j + 1] = words[j]
            j = j - 1
        end
        words[j + 1] = w
    end
    local total = 0
    for i = 0, n - 1, 100 do
        total = total + string.byte(words[i]) * (i + 1) + #words[i]
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
