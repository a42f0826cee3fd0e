-- Building a long text a piece at a time, then looking through it. Lua's strings cannot grow
-- in place, so the pieces are gathered in a table and joined, as Lua programs build text.
function main()
    local pieces = {}
    for i = 1, 300000 do
        pieces[#pieces + 1] = "x" .. tostring(i % 10)
    end
    local s = table.concat(pieces)
    local count = 0
    for i = 1, #s, 1000 do
        if string.sub(s, i, i) == "x" then
            count = count + 1
        end
    end
    return #s + count + string.find(s, "x9x0", 1, true)
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
