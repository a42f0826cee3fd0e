-- Building a text a character at a time, as a learner makes a pattern of letters. Lua's strings
-- cannot grow in place, so the characters are gathered in a table and joined, as Lua programs
-- build text.
function main()
    local pieces = {}
    for i = 1, 400000 do
        pieces[#pieces + 1] = string.char(65 + i % 26)
    end
    local s = table.concat(pieces)
    local parts = {}
    for i = 1, 100000 do
        parts[#parts + 1] = "a" .. string.char(48 + i % 10)
    end
    local line = table.concat(parts)
    return #s + #line + string.byte(s, #s)
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
