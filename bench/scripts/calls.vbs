' Calls of small functions, and recursion.
Function Add(a, b)
    Add = a + b
End Function

Function Fib(n)
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

Function Main()
    total = 0
    For i = 1 To 1000000
        total = Add(total, i)
    Next
    Main = total + Fib(24)
End Function
