' Finding words in short texts with InStr: whether a word holds a letter, and every place a
' word appears, searching on from the place after the last one found.
Function Main()
    t = "the cat sat on the mat and the dog sat on the log by the door"
    found = 0
    For pass = 1 To 40000
        If InStr(t, "dog") > 0 Then found = found + 1
        If InStr(t, "cow") > 0 Then found = found + 1000
        p = InStr(t, "the")
        Do While p > 0
            found = found + p
            p = InStr(p + 1, t, "the")
        Loop
        p = InStr(1, t, "at")
        Do While p > 0
            found = found + 1
            p = InStr(p + 2, t, "at")
        Loop
    Next
    Main = found
End Function
