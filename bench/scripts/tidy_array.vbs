' Tidying an array of typed names: Trim, then UCase of the first letter and LCase of the rest.
Function Main()
    Dim names(999)
    raw = Array("  volt", "OHM  ", " aMPere ", "watt", "  FARAD  ", "henry ", " Tesla", "weBER")
    For i = 0 To 999
        names(i) = raw(i Mod 8)
    Next
    total = 0
    For pass = 1 To 200
        For i = 0 To 999
            t = Trim(names(i))
            t = UCase(Left(t, 1)) & LCase(Mid(t, 2))
            If t = "Ohm" Then total = total + 3
            total = total + Len(t)
        Next
    Next
    Main = total
End Function
