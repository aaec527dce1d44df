-- Whether a golf package's food was used: a rain cancellation of such a
-- package keeps the food charge.
ALTER TABLE CA022MS ADD COLUMN FOOD_YN VARCHAR(1);
