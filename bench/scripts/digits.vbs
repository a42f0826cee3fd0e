' Digit sums with Do While, Mod and \, as a learner takes a number apart.
Function Main()
    total = 0
    For i = 1 To 200000
        n = i
        Do While n > 0
            total = total + n Mod 10
            n = n \ 10
        Loop
    Next
    Main = total
End Function
