' A recursive function, as a learner's Fibonacci numbers are worked out.
Function Fib(n)
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

Function Main()
    Main = Fib(27)
End Function
