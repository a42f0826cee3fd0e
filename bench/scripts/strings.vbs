' Building a long text a piece at a time, then looking through it.
Function Main()
    s = ""
    For i = 1 To 300000
        s = s & "x" & CStr(i Mod 10)
    Next
    count = 0
    For i = 1 To Len(s) Step 1000
        If Mid(s, i, 1) = "x" Then count = count + 1
    Next
    Main = Len(s) + count + InStr(s, "x9x0")
End Function
