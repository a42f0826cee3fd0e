-- Counting vowels with a Select Case on each character, Mid(t, i, 1) against a list of texts.
function main()
    local t = "The quick brown fox jumps over the lazy dog and keeps running far away"
    local vowels = 0
    local others = 0
    for pass = 1, 24000 do
        for i = 1, #t do
            local c = string.sub(t, i, i)
            if c == "a" or c == "e" or c == "i" or c == "o" or c == "u" then
                vowels = vowels + 1
            elseif c == " " then
            else
                others = others + 1
            end
        end
    end
    return vowels * 1000 + others
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
