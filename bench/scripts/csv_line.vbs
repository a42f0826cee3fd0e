' Building a CSV line of fixed-width fields with &, Right and Left, and measuring it with Len.
Function Main()
    total = 0
    For row = 1 To 60000
        line = ""
        For column = 1 To 8
            line = line & Right("000" & (row * column Mod 1000), 3) & ","
        Next
        line = Left(line, Len(line) - 1)
        total = total + Len(line) + Asc(Right(line, 1))
    Next
    Main = total
End Function
