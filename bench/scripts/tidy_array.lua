-- Tidying an array of typed names: Trim, then UCase of the first letter and LCase of the rest.
local function trim(text)
    return (string.gsub(text, "^ *(.-) *$", "%1"))
end

function main()
    local raw = {"  volt", "OHM  ", " aMPere ", "watt", "  FARAD  ", "henry ", " Tesla", "weBER"}
    local names = {}
    for i = 0, 999 do
        names[i] = raw[i % 8 + 1]
    end
    local total = 0
    for pass = 1, 200 do
        for i = 0, 999 do
            local t = trim(names[i])
            t = string.upper(string.sub(t, 1, 1)) .. string.lower(string.sub(t, 2))
            if t == "Ohm" then
                total = total + 3
            end
            total = total + #t
        end
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
