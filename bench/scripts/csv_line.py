# Building a CSV line of fixed-width fields with &, Right and Left, and measuring it with Len.
def main():
    total = 0
    for row in range(1, 60001):
        line = ""
        for column in range(1, 9):
            line = line + ("000" + str(row * column % 1000))[-3:] + ","
        line = line[:len(line) - 1]
        total = total + len(line) + ord(line[-1:])
    return total


if __name__ == "__main__":
    print(main())
