-- Reversing the words of a sentence with InStrRev, Mid and Left, then replacing a word.
local function lastSpace(text)
    return string.match(text, ".*() ") or 0
end

function main()
    local sentence = "the quick brown fox jumps over the lazy dog near the river bank"
    local total = 0
    for n = 1, 40000 do
        local rest = sentence
        local reversed = ""
        local p = lastSpace(rest)
        while p > 0 do
            reversed = reversed .. string.sub(rest, p + 1) .. " "
            rest = string.sub(rest, 1, p - 1)
            p = lastSpace(rest)
        end
        reversed = string.gsub(reversed .. rest, "the", "a")
        total = total + #reversed + (string.find(reversed, "fox", 1, true) or 0)
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
