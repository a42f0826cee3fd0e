-- Finding words in short texts with string.find (plain): whether a word holds a letter, and
-- every place a word appears, searching on from the place after the last one found.
function main()
    local t = "the cat sat on the mat and the dog sat on the log by the door"
    local found = 0
    for pass = 1, 40000 do
        if string.find(t, "dog", 1, true) then found = found + 1 end
        if string.find(t, "cow", 1, true) then found = found + 1000 end
        local p = string.find(t, "the", 1, true)
        while p do
            found = found + p
            p = string.find(t, "the", p + 1, true)
        end
        p = string.find(t, "at", 1, true)
        while p do
            found = found + 1
            p = string.find(t, "at", p + 2, true)
        end
    end
    return found
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
