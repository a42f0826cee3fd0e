' Whole-number arithmetic in a counted loop.
Function Main()
    total = 0
    For i = 1 To 3000000
        total = total + (i * 2) Mod 7 - i \ 1000
    Next
    Main = total
End Function
