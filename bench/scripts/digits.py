# Digit sums with while, % and //, as a learner takes a number apart.
def main():
    total = 0
    for i in range(1, 200001):
        n = i
        while n > 0:
            total = total + n % 10
            n = n // 10
    return total


if __name__ == "__main__":
    print(main())
