-- Tidying typed answers: trimming spaces, upper and lower case on short texts, and their lengths.
function main()
    local answers = {"  Volt ", "ohm", " AMPERE", "watt  ", "  Farad  ", "henry"}
    local total = 0
    for i = 1, 150000 do
        local a = answers[i % 6 + 1]
        local t = string.match(a, "^ *(.-) *$")
        if string.upper(t) == "OHM" then total = total + 7 end
        if string.lower(t) == "farad" then total = total + 5 end
        total = total + #t + #a
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
