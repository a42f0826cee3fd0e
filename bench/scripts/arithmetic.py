# Whole-number arithmetic in a counted loop.
def main():
    total = 0
    for i in range(1, 3000001):
        total = total + (i * 2) % 7 - i // 1000
    return total


if __name__ == "__main__":
    print(main())
