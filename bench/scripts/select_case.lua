-- A Select Case in a loop, as a learner's grading of marks does.
function main()
    local total = 0
    for i = 1, 2000000 do
        local mark = i % 10
        if mark == 0 or mark == 1 then
            total = total + 1
        elseif mark >= 2 and mark <= 4 then
            total = total + 3
        elseif mark == 5 then
            total = total + 5
        else
            total = total + 7
        end
    end
    return total
end

-- Run as a program, it prints its result; the bench loads it from standard input ("-") and
-- calls main itself.
if arg and arg[0] ~= "-" then
    print(main())
end
