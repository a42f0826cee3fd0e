# Nested loops over a two-dimensional array, as a learner's table of values does.


def main():
    r = 600
    c = 600
    cells = [[0] * (c + 1) for _ in range(r + 1)]
    for i in range(0, r + 1):
        for j in range(0, c + 1):
            cells[i][j] = i * j % 13
    total = 0
    for _ in range(1, 6):
        for i in range(0, r + 1):
            for j in range(0, c + 1):
                total = total + cells[i][j]
    return total


if __name__ == "__main__":
    print(main())
