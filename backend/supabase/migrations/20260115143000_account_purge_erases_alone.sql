-- The hourly purge erases the accounts past their deadline whatever becomes of their files. It ran
-- the erasure and the request to remove the files in one transaction, so a request that failed
-- (on a project whose Vault lacks the two secrets, for one) undid the erasure too, and nobody was
-- ever erased there. The file step now runs in a block of its own: its failure undoes only its own
-- requests, is logged as a warning and shows in the run's answer, and the next run asks again,
-- since every file whose folder names no account is asked for at every run.

-- One run of the job: {"erased": accounts erased, "files": removals asked for}, or, when the file
-- step failed, "files" null and "file_error" its message.
create or replace function private.run_account_purge() returns jsonb
language plpgsql security definer
set search_path = ''
as $$
declare
  erased integer;
  files integer;
begin
  erased := public.purge_expired_accounts();
  begin
    files := private.request_orphan_photo_removal();
  exception when others then
    raise warning 'account purge: the photo files were not asked to be removed, the next run asks again: %', sqlerrm;
    return jsonb_build_object('erased', erased, 'files', null, 'file_error', sqlerrm);
  end;
  return jsonb_build_object('erased', erased, 'files', files);
end
$$;
