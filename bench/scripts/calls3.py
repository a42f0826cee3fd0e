# Calls of a small function with three arguments.
def mix(a, b, c):
    return a + b * 2 - c


def main():
    total = 0
    for i in range(1, 1000001):
        total = mix(total, i, i // 3)
    return total


if __name__ == "__main__":
    print(main())
