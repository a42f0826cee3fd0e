' Reversing the words of a sentence with InStrRev, Mid and Left, then replacing a word.
Function Main()
    sentence = "the quick brown fox jumps over the lazy dog near the river bank"
    total = 0
    For n = 1 To 40000
        rest = sentence
        reversed = ""
        p = InStrRev(rest, " ")
        Do While p > 0
            reversed = reversed & Mid(rest, p + 1) & " "
            rest = Left(rest, p - 1)
            p = InStrRev(rest, " ")
        Loop
        reversed = Replace(reversed & rest, "the", "a")
        total = total + Len(reversed) + InStr(reversed, "fox")
    Next
    Main = total
End Function
