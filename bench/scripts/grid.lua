-- Nested loops over a two-dimensional array, as a learner's table of values does.
function main()
    local r = 600
    local c = 600
    local cells = {}
    for i = 0, r do
        cells[i] = {}
        for j = 0, c do
            cells[i][j] = i * j % 13
        end
    end
    local total = 0
    for pass = 1, 5 do
        for i = 0, r do
            for j = 0, c do
                total = total + cells[i][j]
            end
        end
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
