' The primes below a million by the sieve of Eratosthenes, on an array of Booleans.
Function Main()
    Const N = 1000000
    Dim composite(1000000)
    For i = 0 To N
        composite(i) = False
    Next
    For i = 2 To 1000
        If Not composite(i) Then
            For j = i * i To N Step i
                composite(j) = True
            Next
        End If
    Next
    count = 0
    For i = 2 To N
        If Not composite(i) Then count = count + 1
    Next
    Main = count
End Function
