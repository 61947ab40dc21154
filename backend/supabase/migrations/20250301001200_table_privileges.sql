-- The project's default privileges hand every new table in public to anon and authenticated in
-- full. Clients read and write rows only (and profiles through the procedures alone), so they
-- lose what no call of theirs needs: emptying a table (which row-level security does not stop),
-- triggers, foreign keys onto it, direct profile writes and the sequences.
revoke truncate, trigger, references on all tables in schema public from anon, authenticated;
revoke insert, update, delete on table public.profiles from authenticated;
revoke all on all sequences in schema public from anon, authenticated;

-- Tables that later migrations make. Sequences keep their defaults: a serial column that a
-- client fills needs them.
alter default privileges in schema public revoke truncate, trigger, references on tables from anon, authenticated;
