-- Most memberships have no bond code. An index of only the set ones is
-- small, and its statistics count the codes that are set: SQLite's counted
-- every unset code as one value and took the corporate accounts (bond "04")
-- for a third of the resort.
CREATE INDEX IX_AA010MS_BOND_SET ON AA010MS (BOND_CODE, FULL_PAYMENT_CODE) WHERE BOND_CODE IS NOT NULL;
DROP INDEX IX_AA010MS_BOND;
