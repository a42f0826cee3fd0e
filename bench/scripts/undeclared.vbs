' Counting right-angled triangles with whole sides in nested loops, every variable left
' undeclared as a learner leaves them, in a procedure the main one calls.
Function CountTriangles(limit)
    count = 0
    For a = 1 To limit
        For b = a To limit
            square = a * a + b * b
            c = Int(Sqr(square))
            If c <= limit And c * c = square Then count = count + 1
        Next
    Next
    CountTriangles = count
End Function

Function Main()
    Main = CountTriangles(1200)
End Function
