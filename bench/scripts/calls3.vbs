' Calls of a small function with three arguments.
Function Mix(a, b, c)
    Mix = a + b * 2 - c
End Function

Function Main()
    total = 0
    For i = 1 To 1000000
        total = Mix(total, i, i \ 3)
    Next
    Main = total
End Function
