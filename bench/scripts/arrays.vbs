' Filling and summing an array, as a learner's sieve of primes does.
Function Main()
    Const N = 300000
    Dim flags(300000)
    For i = 2 To N
        flags(i) = True
    Next
    For i = 2 To Int(Sqr(N))
        If flags(i) Then
            For j = i * i To N Step i
                flags(j) = False
            Next
        End If
    Next
    count = 0
    For i = 2 To N
        If flags(i) Then count = count + 1
    Next
    Main = count
End Function
