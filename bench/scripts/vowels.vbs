' Counting vowels with a Select Case on each character, Mid(t, i, 1) against a list of texts.
Function Main()
    t = "The quick brown fox jumps over the lazy dog and keeps running far away"
    vowels = 0
    others = 0
    For pass = 1 To 24000
        For i = 1 To Len(t)
            Select Case Mid(t, i, 1)
                Case "a", "e", "i", "o", "u"
                    vowels = vowels + 1
                Case " "
                Case Else
                    others = others + 1
            End Select
        Next
    Next
    Main = vowels * 1000 + others
End Function
