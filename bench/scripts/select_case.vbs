' A Select Case in a loop, as a learner's grading of marks does.
Function Main()
    total = 0
    For i = 1 To 2000000
        Select Case i Mod 10
            Case 0, 1
                total = total + 1
            Case 2 To 4
                total = total + 3
            Case 5
                total = total + 5
            Case Else
                total = total + 7
        End Select
    Next
    Main = total
End Function
