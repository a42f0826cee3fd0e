' Looking at a short text one character at a time with Mid(t, i, 1): counting vowels and spaces.
Function Main()
    t = "The quick brown fox jumps over the lazy dog and keeps running"
    vowels = 0
    spaces = 0
    For pass = 1 To 12000
        For i = 1 To Len(t)
            c = Mid(t, i, 1)
            If c = "a" Or c = "e" Or c = "i" Or c = "o" Or c = "u" Then
                vowels = vowels + 1
            ElseIf c = " " Then
                spaces = spaces + 1
            End If
        Next
    Next
    Main = vowels * 1000 + spaces
End Function
