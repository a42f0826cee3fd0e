Sub Main
    Show "Sum: " & (1 + 2)
    n = InputBox("A number?")
    Show n * 2
    Show 1 / 0
End Sub
