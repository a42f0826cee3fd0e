' Building a text a character at a time with & and Chr, as a learner makes a pattern of letters.
Function Main()
    s = ""
    For i = 1 To 400000
        s = s & Chr(65 + i Mod 26)
    Next
    line = ""
    For i = 1 To 100000
        line = line & "a" & Chr(48 + i Mod 10)
    Next
    Main = Len(s) + Len(line) + Asc(Right(s, 1))
End Function
