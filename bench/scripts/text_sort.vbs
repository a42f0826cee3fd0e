' Sorting an array of words with an insertion sort: texts compared, read and moved.
Function Main()
    Const N = 2500
    Dim words(2499)
    letters = "etaoinshrdlucmfwypvbgkqjxz"
    seed = 12345
    For i = 0 To N - 1
        w = ""
        For k = 1 To 3 + i Mod 5
            seed = (seed * 1103 + 12345) Mod 65536
            w = w & Mid(letters, 1 + seed Mod 26, 1)
        Next
        words(i) = w
    Next
    For i = 1 To N - 1
        w = words(i)
        j = i - 1
        Do While j >= 0
            If words(j) <= w Then Exit Do
            words(j + 1) = words(j)
            j = j - 1
        Loop
        words(j + 1) = w
    Next
    total = 0
    For i = 0 To N - 1 Step 100
        total = total + Asc(words(i)) * (i + 1) + Len(words(i))
    Next
    Main = total
End Function
