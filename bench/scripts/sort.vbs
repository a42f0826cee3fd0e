' Sorting an array with a bubble sort: element reads, comparisons and swaps in nested loops.
Function Main()
    Const N = 2000
    Dim a(1999)
    seed = 12345
    For i = 0 To N - 1
        seed = (seed * 1103 + 12345) Mod 65536
        a(i) = seed
    Next
    For i = 0 To N - 2
        For j = 0 To N - 2 - i
            If a(j) > a(j + 1) Then
                t = a(j)
                a(j) = a(j + 1)
                a(j + 1) = t
            End If
        Next
    Next
    Main = a(0) + a(N \ 2) * 3 + a(N - 1) * 7
End Function
