' Tidying typed answers: Trim, UCase and LCase on short texts, and their lengths.
Function Main()
    answers = Array("  Volt ", "ohm", " AMPERE", "watt  ", "  Farad  ", "henry")
    total = 0
    For i = 1 To 150000
        a = answers(i Mod 6)
        t = Trim(a)
        If UCase(t) = "OHM" Then total = total + 7
        If LCase(t) = "farad" Then total = total + 5
        total = total + Len(t) + Len(a)
    Next
    Main = total
End Function
