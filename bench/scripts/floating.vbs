' Floating-point arithmetic with built-in functions, as the graph editor evaluates it.
Function Main()
    x = 0
    For i = 1 To 1000000
        x = x + Sqr(i) * 0.5 - i / 3 + Sin(i / 57.3) * 2
    Next
    Main = Round(x, 3)
End Function
