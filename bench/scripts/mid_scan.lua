-- Looking at a short text one character at a time: counting vowels and spaces.
function main()
    local t = "The quick brown fox jumps over the lazy dog and keeps running"
    local vowels = 0
    local spaces = 0
    for p = 1, 12000 do
        for i = 1, #t do
            local c = string.sub(t, i, i)
            if c == "a" or c == "e" or c == "i" or c == "o" or c == "u" then
                vowels = vowels + 1
            elseif c == " " then
                spaces = spaces + 1
            end
        end
    end
    return vowels * 1000 + spaces
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
