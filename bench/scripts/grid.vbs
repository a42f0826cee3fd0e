' Nested loops over a two-dimensional array, as a learner's table of values does.
Function Main()
    Const R = 600
    Const C = 600
    Dim cells(600, 600)
    For i = 0 To R
        For j = 0 To C
            cells(i, j) = i * j Mod 13
        Next
    Next
    total = 0
    For pass = 1 To 5
        For i = 0 To R
            For j = 0 To C
                total = total + cells(i, j)
            Next
        Next
    Next
    Main = total
End Function
