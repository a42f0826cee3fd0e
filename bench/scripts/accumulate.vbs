' Summing the elements of a large array into an accumulator, over and over, as a learner's
' averaging of measurements does.
Function Main()
    Const N = 1000000
    Dim values(1000000)
    For i = 0 To N
        values(i) = i Mod 7
    Next
    total = 0
    For pass = 1 To 30
        For i = 0 To N
            total = total + values(i)
        Next
    Next
    Main = total
End Function
