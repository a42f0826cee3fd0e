# A Select Case in a loop, as a learner's grading of marks does.


def main():
    total = 0
    for i in range(1, 2000001):
        mark = i % 10
        if mark == 0 or mark == 1:
            total = total + 1
        elif 2 <= mark <= 4:
            total = total + 3
        elif mark == 5:
            total = total + 5
        else:
            total = total + 7
    return total


if __name__ == "__main__":
    print(main())
